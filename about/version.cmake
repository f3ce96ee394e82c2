# The version lookup; filled in by its owner.
function(zentiq_link_version_block target)
endfunction()
