// A shared library that is no component: it exports none of the entry points.
extern "C" int qmPlainLibraryAnswer()
{
    return 42;
}
