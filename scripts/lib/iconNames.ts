// The Material Symbols names the interface draws, read from its TypeScript sources, so that the
// bundled icon font can be cut down to them. An icon reaches the screen in one of these forms,
// and each string literal inside them counts (both branches of `a ? 'pause' : 'play_arrow'`):
//   - a JSX attribute `icon` or `…Icon`:            <IconButton icon="close" />
//   - the `name` of an <Icon> element:              <Icon name="expand_more" />
//   - an object property or a destructured default named `icon` or `…Icon`:  { icon: 'add' }
//   - the text of an element whose class holds "material-symbols-rounded".
// A name built at run time from pieces cannot be seen here; write icon names whole.
import { readdirSync, readFileSync } from 'node:fs';
import { join, relative } from 'node:path';
import ts from 'typescript';

const ICON_CLASS = 'material-symbols-rounded';
// Ligature names of the font: lower-case letters, digits and underscores.
const NAME = /^[a-z0-9_]+$/;

const isIconKey = (name: string) => name === 'icon' || name.endsWith('Icon');

function literalsIn(node: ts.Node, into: string[]): void {
  if (ts.isStringLiteral(node) || ts.isNoSubstitutionTemplateLiteral(node)) {
    into.push(node.text);
    return;
  }
  ts.forEachChild(node, (child) => literalsIn(child, into));
}

function keyText(name: ts.Node | undefined): string {
  return name && (ts.isIdentifier(name) || ts.isStringLiteral(name)) ? name.text : '';
}

function hasIconClass(attributes: ts.JsxAttributes): boolean {
  return attributes.properties.some((attribute) => {
    if (!ts.isJsxAttribute(attribute) || keyText(attribute.name) !== 'className' || !attribute.initializer) return false;
    const texts: string[] = [];
    literalsIn(attribute.initializer, texts);
    if (ts.isJsxExpression(attribute.initializer) && attribute.initializer.expression && ts.isTemplateExpression(attribute.initializer.expression)) {
      texts.push(attribute.initializer.expression.head.text);
    }
    return texts.some((text) => text.split(/\s+/).includes(ICON_CLASS));
  });
}

/** The icon names in one source text, in order of appearance. */
export function iconNamesInText(text: string, fileName = 'source.tsx'): string[] {
  const source = ts.createSourceFile(fileName, text, ts.ScriptTarget.Latest, true, ts.ScriptKind.TSX);
  const found: string[] = [];
  const visit = (node: ts.Node): void => {
    if (ts.isJsxAttribute(node) && node.initializer) {
      const key = keyText(node.name);
      const owner = node.parent.parent;
      if (isIconKey(key) || (key === 'name' && owner.tagName.getText() === 'Icon')) literalsIn(node.initializer, found);
    } else if ((ts.isPropertyAssignment(node) || ts.isBindingElement(node)) && node.initializer) {
      const key = keyText(ts.isBindingElement(node) ? node.propertyName ?? node.name : node.name);
      if (isIconKey(key)) literalsIn(node.initializer, found);
    } else if (ts.isJsxElement(node) && hasIconClass(node.openingElement.attributes)) {
      for (const child of node.children) {
        if (ts.isJsxText(child)) found.push(child.text.trim());
        else if (ts.isJsxExpression(child) && child.expression) literalsIn(child.expression, found);
      }
    }
    ts.forEachChild(node, visit);
  };
  visit(source);
  return found.filter((name) => NAME.test(name));
}

function sourceFiles(folder: string): string[] {
  return readdirSync(folder, { withFileTypes: true, recursive: true })
    .filter((entry) => entry.isFile() && /\.tsx?$/.test(entry.name) && !/\.test\.tsx?$/.test(entry.name))
    .map((entry) => join(entry.parentPath, entry.name))
    .sort();
}

/** Every icon name under `folder` (tests excluded), each with the files that use it. */
export function iconNamesInFolder(folder: string, root = folder): Map<string, Set<string>> {
  const names = new Map<string, Set<string>>();
  for (const file of sourceFiles(folder)) {
    for (const name of iconNamesInText(readFileSync(file, 'utf8'), file)) {
      const files = names.get(name) ?? new Set();
      files.add(relative(root, file));
      names.set(name, files);
    }
  }
  return names;
}
