# The settings file; filled in by its owner.
