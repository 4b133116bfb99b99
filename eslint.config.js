// ESLint for the web page's scripts and their tests: the recommended rules, the modules in the browser, the
// experiment's worker a classic script of its own.
import js from '@eslint/js';
import globals from 'globals';

export default [
  { ignores: ['build*/**', 'node_modules/**'] },
  js.configs.recommended,
  {
    files: ['web/**/*.js'],
    languageOptions: { sourceType: 'module', globals: globals.browser },
    rules: { 'no-implicit-globals': 'error', 'prefer-const': 'error', eqeqeq: 'error' },
  },
  {
    files: ['web/kiserlet_munkas.js'],
    languageOptions: { sourceType: 'script', globals: globals.worker },
    rules: { 'no-implicit-globals': 'off' },  // a worker's global scope is its own
  },
  {
    files: ['tests/oldal/**/*.js', 'eslint.config.js'],
    languageOptions: { sourceType: 'module', globals: globals.node },
  },
];
