// The shader-effects library, loaded on demand (it is large and most surfaces never need it):
// the component that draws an effect id, and the parameters of effects that have no default row
// of their own (taken from the library's first preset).
import type { ComponentType } from 'react';
import { defaultShaderProps } from './effectDefaults';
import { paramsFromLibraryPreset } from './shaderParams';
import { effectIdOf } from './shaderPresets';
import type { ShaderProps } from '../model/theme';

export type ShaderLibrary = typeof import('@paper-design/shaders-react');

let loading: Promise<ShaderLibrary> | null = null;

export function loadShaderLibrary(): Promise<ShaderLibrary> {
  loading ??= import('@paper-design/shaders-react').catch((error: unknown) => {
    loading = null;
    throw error;
  });
  return loading;
}

/** "god-rays" is the library's GodRays. */
function exportName(effectId: string): string {
  return effectId.replace(/(^|-)([a-z0-9])/g, (_, __, letter: string) => letter.toUpperCase());
}

// The library module is a fixed object of components and presets; look names up without trusting them.
function exported(library: ShaderLibrary, name: string): unknown {
  return Object.hasOwn(library, name) ? (library as Record<string, unknown>)[name] : undefined;
}

/** The component drawing the effect, or null for an id the library does not have. */
export function effectComponent(library: ShaderLibrary, shaderId: string): ComponentType<Record<string, unknown>> | null {
  const component = exported(library, exportName(effectIdOf(shaderId)));
  return typeof component === 'function' || (typeof component === 'object' && component !== null)
    ? (component as ComponentType<Record<string, unknown>>)
    : null;
}

/** The default parameters of an effect: the program's own row, else the library's first preset. */
export function effectDefaultParameters(library: ShaderLibrary, shaderId: string): ShaderProps {
  const own = defaultShaderProps(shaderId);
  if (own) return own;
  const name = exportName(effectIdOf(shaderId));
  const presets = exported(library, `${name.charAt(0).toLowerCase()}${name.slice(1)}Presets`);
  const first = Array.isArray(presets) ? (presets[0] as { params?: Record<string, unknown> } | undefined) : undefined;
  return first?.params ? paramsFromLibraryPreset(first.params) : {};
}

/** The default parameters of an effect, loading the library only for effects without a row. */
export async function loadEffectDefaults(shaderId: string): Promise<ShaderProps> {
  return defaultShaderProps(shaderId) ?? effectDefaultParameters(await loadShaderLibrary(), shaderId);
}
