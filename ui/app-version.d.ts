/** The app's version, put in at build time by Vite's define (version.config.ts). */
declare const __APP_VERSION__: string;
