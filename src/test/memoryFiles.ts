// An in-memory stand-in for the host's file seam, with switches for the failures the file stores
// must survive and a gate that holds writes so tests can interleave them.
import type { FileAccess } from '../lib/fileAccess';

export interface MemoryFiles extends FileAccess {
  files: Record<string, string>;
  failReads: boolean;
  failWrites: boolean;
  /** While set, each write waits for this promise before it lands. */
  writeGate: Promise<void> | null;
}

export function memoryFiles(initial: Record<string, string> = {}, documents = '/home/op/Documentos'): MemoryFiles {
  const seam: MemoryFiles = {
    files: { ...initial },
    failReads: false,
    failWrites: false,
    writeGate: null,
    documentDir: async () => documents,
    exists: async (path) => Object.hasOwn(seam.files, path),
    mkdir: async () => {},
    readTextFile: async (path) => {
      if (seam.failReads) throw new Error('permissão negada');
      if (!Object.hasOwn(seam.files, path)) throw new Error(`arquivo não encontrado: ${path}`);
      return seam.files[path];
    },
    writeTextFile: async (path, text) => {
      if (seam.writeGate) await seam.writeGate;
      if (seam.failWrites) throw new Error('disco cheio');
      seam.files[path] = text;
    },
    copyFile: async (from, to) => {
      if (seam.failWrites) throw new Error('disco cheio');
      seam.files[to] = seam.files[from];
    },
  };
  return seam;
}
