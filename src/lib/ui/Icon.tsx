// A Material Symbols Rounded glyph (the icon font is bundled). Decorative: the control that
// holds it carries the accessible name.
export function Icon({ name, size = 20, className = '' }: { name: string; size?: number; className?: string }) {
  return (
    <span aria-hidden="true" className={`material-symbols-rounded select-none leading-none ${className}`} style={{ fontSize: size }}>
      {name}
    </span>
  );
}
