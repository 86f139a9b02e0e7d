// The host's file access held in memory, for component tests of the file stores' screens.
import type { FileAccess } from '../lib/fileAccess';

export function memoryFiles(documents: string, files: Record<string, string>): FileAccess {
  return {
    documentDir: async () => documents,
    exists: async (path) => Object.hasOwn(files, path),
    mkdir: async () => {},
    readTextFile: async (path) => files[path],
    writeTextFile: async (path, text) => {
      files[path] = text;
    },
  };
}
