// The headless batch front end. Its commands follow with the evaluations.
int main() {
    return 0;
}
