// The interface's buttons. `variant` says the weight of the action: primary (the one the
// dialog is for), secondary, ghost (toolbars, menus) and danger (removals).
import { forwardRef, type ButtonHTMLAttributes } from 'react';
import { Icon } from './Icon';

export type ButtonVariant = 'primary' | 'secondary' | 'ghost' | 'danger';

const VARIANT_CLASS: Record<ButtonVariant, string> = {
  primary: 'bg-accent text-white hover:bg-accent-strong',
  secondary: 'bg-surface-raised text-white hover:bg-white/15',
  ghost: 'bg-transparent text-white/70 hover:bg-white/10 hover:text-white',
  danger: 'bg-danger/90 text-white hover:bg-danger',
};

export const FOCUS_RING = 'outline-none focus-visible:ring-2 focus-visible:ring-accent/70';

export interface ButtonProps extends ButtonHTMLAttributes<HTMLButtonElement> {
  variant?: ButtonVariant;
  /** A Material Symbols name shown before the label. */
  icon?: string;
}

export const Button = forwardRef<HTMLButtonElement, ButtonProps>(function Button(
  { variant = 'secondary', icon, className = '', children, type = 'button', ...rest },
  ref,
) {
  return (
    <button
      ref={ref}
      type={type}
      className={`inline-flex h-9 items-center justify-center gap-2 rounded-lg px-4 text-sm font-semibold transition-colors disabled:pointer-events-none disabled:opacity-40 ${FOCUS_RING} ${VARIANT_CLASS[variant]} ${className}`}
      {...rest}
    >
      {icon && <Icon name={icon} size={18} />}
      {children}
    </button>
  );
});
