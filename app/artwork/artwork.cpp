// The pictures themselves are compiled by qt_add_resources into an object library that CMake links
// directly into each program using nestorby_artwork (see CMakeLists.txt); an archive needs at least
// one source of its own, and this is it.
