package android.os;

public class VibrationEffect {
    public static VibrationEffect createOneShot(long milliseconds, int amplitude) {
        return new VibrationEffect();
    }
}
