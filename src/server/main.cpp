// The data server. Its commands follow with the wire protocol.
int main() {
    return 0;
}
