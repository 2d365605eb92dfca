package com.holiday.jvmlauncher;

import java.io.File;
import java.lang.reflect.Method;
import java.net.URL;
import java.net.URLClassLoader;

/**
 * Runs a main class from jars that only a class loader of its own can see,
 * as an app's classes are on a device: a thread the game starts natively
 * finds them only through the loader the game captured when it was loaded.
 *
 * <p>Arguments: the main class, then the jars.
 */
public final class IsolatedLauncher {
    private IsolatedLauncher() {}

    public static void main(String[] args) throws Exception {
        URL[] jars = new URL[args.length - 1];
        for (int i = 1; i < args.length; ++i) jars[i - 1] = new File(args[i]).toURI().toURL();
        try (URLClassLoader app = new URLClassLoader(jars, ClassLoader.getPlatformClassLoader())) {
            Thread.currentThread().setContextClassLoader(app);
            Method main = app.loadClass(args[0]).getMethod("main", String[].class);
            main.invoke(null, (Object) new String[0]);
        }
    }
}
