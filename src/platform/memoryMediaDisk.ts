// A media disk held in memory: the unit tests' disk, and the plain browser's when an end-to-end
// test hands the page a fixture library (window.__HINOVA_MEDIA_FIXTURE__) whose files are
// addresses on a fixture server. Paths use "/"; links are kept as links and never followed.

import type { DirEntry } from './fs';
import type { MediaDisk } from './localMedia';
import { normalizeLocally } from './paths';

type Node = { kind: 'folder'; children: Map<string, Node> } | { kind: 'file'; address: string } | { kind: 'link'; target: string };

export interface MemoryMediaDisk extends MediaDisk {
  /** Adds a file (and its folders); its address defaults to "mem://<path>". */
  addFile(path: string, address?: string): void;
  addFolder(path: string): void;
  /** A symbolic link at `path` to the folder `target`. */
  addLink(path: string, target: string): void;
  has(path: string): boolean;
  /** Every call made, as "operation path" (tests read which paths were touched). */
  calls: string[];
}

const folder = (): Node => ({ kind: 'folder', children: new Map() });
const segments = (path: string) => normalizeLocally(path).split('/').filter(Boolean);

export function memoryMediaDisk(documents = '/docs'): MemoryMediaDisk {
  const top = folder();
  const calls: string[] = [];

  function find(path: string): Node | undefined {
    let node: Node | undefined = top;
    for (const name of segments(path)) {
      if (node?.kind === 'link') node = find(node.target);
      node = node?.kind === 'folder' ? node.children.get(name) : undefined;
    }
    return node;
  }

  function folderAt(path: string): Map<string, Node> {
    let node: Node = top;
    for (const name of segments(path)) {
      if (node.kind === 'link') node = find(node.target) ?? folder();
      if (node.kind !== 'folder') throw new Error(`não é uma pasta: ${path}`);
      let next = node.children.get(name);
      if (!next) node.children.set(name, (next = folder()));
      node = next;
    }
    if (node.kind === 'link') node = find(node.target) ?? folder();
    if (node.kind !== 'folder') throw new Error(`não é uma pasta: ${path}`);
    return node.children;
  }

  function place(path: string, node: Node) {
    const parts = segments(path);
    folderAt(`/${parts.slice(0, -1).join('/')}`).set(parts[parts.length - 1], node);
  }

  const log = (operation: string, path: string) => calls.push(`${operation} ${path}`);

  return {
    calls,
    available: () => true,
    documentDir: async () => documents,
    join: async (...parts) => normalizeLocally(parts.filter(Boolean).join('/')),
    normalize: async (path) => normalizeLocally(path),
    async mkdir(path) {
      log('mkdir', path);
      folderAt(path);
    },
    async readDir(path) {
      log('readDir', path);
      const node = find(path);
      const target = node?.kind === 'link' ? find(node.target) : node;
      if (target?.kind !== 'folder') throw new Error(`pasta inexistente: ${path}`);
      return [...target.children].map(([name, child]): DirEntry => {
        const resolved = child.kind === 'link' ? find(child.target) : child;
        return { name, isDirectory: resolved?.kind === 'folder', isFile: resolved?.kind === 'file', isSymlink: child.kind === 'link' };
      });
    },
    async remove(path) {
      log('remove', path);
      const parts = segments(path);
      const parent = find(`/${parts.slice(0, -1).join('/')}`);
      if (parent?.kind !== 'folder' || !parent.children.delete(parts[parts.length - 1])) throw new Error(`inexistente: ${path}`);
    },
    async addressOf(path) {
      const node = find(path);
      return node?.kind === 'file' ? node.address : `mem://${path}`;
    },
    addFile: (path, address = `mem://${normalizeLocally(path)}`) => place(path, { kind: 'file', address }),
    addFolder: (path) => void folderAt(path),
    addLink: (path, target) => place(path, { kind: 'link', target }),
    has: (path) => find(path) !== undefined,
  };
}
