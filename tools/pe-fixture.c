/* The smallest program worth a version resource: the tests only read its file, never run it. */
void __stdcall start(void)
{
    for (;;) {
    }
}
