import { readdirSync } from "node:fs";
import { dirname, join, posix, relative } from "node:path";
import { fileURLToPath } from "node:url";
import js from "@eslint/js";
import reactHooks from "eslint-plugin-react-hooks";
import tseslint from "typescript-eslint";

const root = dirname(fileURLToPath(import.meta.url));
const ignored = ["node_modules", "dist", "dist-gallery", "dist-report", "test-results", "playwright-report"];

// Top-level folders of the interface; across them a file imports the folder's index only.
const folders = ["model", "theme", "shell", "components", "effects", "lib", "samples", "screens", "testing", "gallery"];
// One folder per screen, named as its route; a screen never imports another.
const screens = readdirSync(join(root, "screens"), { withFileTypes: true })
  .filter((entry) => entry.isDirectory())
  .map((entry) => `screens/${entry.name}`);

const escape = (text) => text.replace(/[.*+?^${}()|[\]\\]/g, "\\$&");

/** The specifier a file in `fromDir` writes to reach `target` (both relative to ui/). */
function specifier(fromDir, target) {
  const path = posix.relative(fromDir, target) || ".";
  return path.startsWith(".") ? path : `./${path}`;
}

/** Forbids `target` and everything in it. */
const whole = (fromDir, target, message) => ({ regex: `^${escape(specifier(fromDir, target))}(/.*)?$`, message });
/** Forbids the files inside `target`, leaving its index (index.css for the style sheet). */
const inside = (fromDir, target, message) => ({
  regex: `^${escape(specifier(fromDir, target))}/(?!index\\.css$).+$`,
  message,
});
/** Forbids the index of `target`. */
const index = (fromDir, target, message) => ({ regex: `^${escape(specifier(fromDir, target))}(/index)?$`, message });

/** The import rules of one source file, from where it lives. */
function importPatterns(file) {
  const dir = posix.dirname(file);
  const top = file.includes("/") ? file.split("/")[0] : "";
  const patterns = [];
  const screen = screens.find((folder) => file.startsWith(`${folder}/`));
  for (const folder of folders) {
    if (folder === top) continue;
    patterns.push(inside(dir, folder, `Import ${folder}/ through its index.`));
  }
  if (top) patterns.push(index(dir, top, `Inside ${top}/, import the file itself, not the folder's index.`));
  if (top === "model") patterns.push({ regex: "^\\.\\./", message: "model/ imports nothing of ours." });
  if (top === "components" || top === "effects") {
    patterns.push(whole(dir, "shell", `${top}/ never imports the shell.`));
    patterns.push(whole(dir, "screens", `${top}/ never imports a screen.`));
  }
  if (top !== "shell" && top !== "testing" && file !== "main.tsx") {
    patterns.push(whole(dir, "shell", "Only main.tsx imports the shell."));
  }
  if (screen) {
    for (const other of screens) {
      if (other !== screen) patterns.push(whole(dir, other, "A screen never imports another screen."));
    }
    patterns.push(index(dir, "screens", "A screen never imports the screens table."));
    patterns.push(index(dir, screen, "Inside a screen, import the file itself, not the screen's index."));
  }
  return patterns;
}

function sourceFiles(dir = root) {
  return readdirSync(dir, { withFileTypes: true }).flatMap((entry) => {
    if (ignored.includes(entry.name) || entry.name.startsWith(".")) return [];
    const path = join(dir, entry.name);
    if (entry.isDirectory()) return sourceFiles(path);
    return /\.tsx?$/.test(entry.name) ? [relative(root, path).split("\\").join("/")] : [];
  });
}

// e2e/ runs in Node under Playwright and imports nothing of the interface.
const importRules = sourceFiles()
  .filter((file) => !file.startsWith("e2e/") && !file.includes(".config."))
  .map((file) => ({
    files: [file],
    rules: { "no-restricted-imports": ["error", { patterns: importPatterns(file) }] },
  }));

// The browser-driving layers stand side by side on probes/ and window/: none imports another, nor
// the Playwright tests; window/ stands on probes/ alone. A rule of its own name, so that it holds
// beside the per-file rules above.
const outside = (folder) => `^(\\.\\./)+${folder}(/.*)?$`;
const layerRules = [
  ...["webdriver", "keyboard", "bench"].map((layer) => ({
    files: [`${layer}/**`],
    rules: {
      "@typescript-eslint/no-restricted-imports": [
        "error",
        {
          patterns: [
            ...["webdriver", "keyboard", "bench", "e2e"]
              .filter((other) => other !== layer)
              .map((other) => ({ regex: outside(other), message: `${layer}/ stands beside ${other}/ and never imports it.` })),
            { regex: "^(\\.\\./)+(window|probes)/.+$", message: "Import window/ and probes/ through their index." },
          ],
        },
      ],
    },
  })),
  {
    files: ["window/**"],
    rules: {
      "@typescript-eslint/no-restricted-imports": [
        "error",
        { patterns: [{ regex: "^\\.\\./(?!probes(/index)?$)", message: "window/ imports only probes/ (through its index) of ours." }] },
      ],
    },
  },
];

// What a test sends to the page lives in probes/. In the window layers nothing is written inline;
// Playwright's tests may read a locator's element in one expression, `(element) => element.scrollTop`.
const sent = "/^(evaluate|evaluateAll|evaluateHandle|addInitScript|waitForFunction|\\$eval|\\$\\$eval)$/";
const toProbes = "A function sent to the page lives in probes/.";
const playwrightSent = [
  { selector: `CallExpression[callee.property.name=${sent}][callee.object.name='page'] > :function`, message: toProbes },
  { selector: `CallExpression[callee.property.name=${sent}][callee.object.property.name='page'] > :function`, message: toProbes },
  {
    selector: `CallExpression[callee.property.name=${sent}] > :matches(FunctionExpression, ArrowFunctionExpression[async=true], ArrowFunctionExpression[body.type='BlockStatement'])`,
    message: `${toProbes} Inline, only a one-expression read of a locator's element.`,
  },
  {
    selector: `CallExpression[callee.property.name=${sent}] > ArrowFunctionExpression :matches(AssignmentExpression, UpdateExpression, CallExpression[callee.property.name=/^(set|remove|append|scroll|focus|click|dispatch)/])`,
    message: `${toProbes} Inline, only a read.`,
  },
];
const pageFunctionRules = [
  {
    files: ["webdriver/**", "keyboard/**", "bench/**", "window/**"],
    rules: {
      "no-restricted-syntax": [
        "error",
        { selector: "CallExpression[callee.property.name=/^(execute|executeAsync|\\$|\\$\\$)$/] > :function", message: toProbes },
        { selector: "CallExpression[callee.property.name='waitFor'] > :function:first-child", message: toProbes },
      ],
    },
  },
  {
    files: ["e2e/**"],
    rules: { "no-restricted-syntax": ["error", ...playwrightSent] },
  },
];

export default tseslint.config(
  { ignores: ignored.map((folder) => `${folder}/`) },
  js.configs.recommended,
  tseslint.configs.recommended,
  reactHooks.configs.flat["recommended-latest"],
  {
    languageOptions: { ecmaVersion: 2023, sourceType: "module" },
    rules: {
      "@typescript-eslint/no-unused-vars": ["error", { argsIgnorePattern: "^_", varsIgnorePattern: "^_" }],
    },
  },
  ...importRules,
  ...pageFunctionRules,
  // Page models stand alone: the navigation table imports them, never the other way round.
  {
    files: ["e2e/pages/**"],
    ignores: ["e2e/pages/navigation.ts"],
    rules: {
      "no-restricted-imports": ["error", { patterns: [{ regex: "(^|/)navigation$", message: "A page model never imports the navigation table." }] }],
      "no-restricted-syntax": ["error", ...playwrightSent, { selector: "ImportExpression", message: "A page model imports nothing on use." }],
    },
  },
  // What runs in the page is sent as source text: a probe imports only other probes.
  {
    files: ["probes/**"],
    rules: {
      "no-restricted-imports": [
        "error",
        {
          patterns: [
            { regex: "^\\.\\./", message: "probes/ imports nothing of ours outside it." },
            { regex: "^\\.(/index)?$", message: "Inside probes/, import the file itself, not the folder's index." },
          ],
        },
      ],
    },
  },
  ...layerRules,
  // Playwright fixtures call `use`, and the WebDriver, keyboard and benchmark files `useApp`: none is a React hook.
  { files: ["e2e/**", "webdriver/**", "keyboard/**", "bench/**", "window/**"], rules: { "react-hooks/rules-of-hooks": "off" } },
);
