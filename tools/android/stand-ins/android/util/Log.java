package android.util;

public final class Log {
    private Log() {}

    public static int i(String tag, String msg) {
        System.err.println(tag + " I " + msg);
        return 0;
    }

    public static int w(String tag, String msg) {
        System.err.println(tag + " W " + msg);
        return 0;
    }
}
