/** The box look shared by Select and Textarea. */
export const fieldBoxClasses =
  "w-full rounded-lg border border-border bg-bg-tertiary px-4 py-2.5 text-text-primary transition-colors duration-200 " +
  "focus:border-zv-yellow focus:ring-1 focus:ring-zv-yellow focus:outline-none " +
  "disabled:cursor-not-allowed disabled:opacity-50";
