package android.content;

public class Context {
    public static final String VIBRATOR_SERVICE = "vibrator";

    public Object getSystemService(String name) {
        return null;
    }

    public android.content.res.Resources getResources() {
        return new android.content.res.Resources();
    }

    public String getPackageName() {
        return "com.zorvalune.game";
    }
}
