int ZoRandomExtensions::Index(int begin, int end) {
    return ::Random::Range(begin, end);
}
