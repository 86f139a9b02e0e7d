// A button that shows only an icon. Its label is its accessible name and its tooltip, so a
// control is never nameless.
import { forwardRef, type ButtonHTMLAttributes } from 'react';
import { FOCUS_RING } from './Button';
import { Icon } from './Icon';
import { Tooltip } from './Tooltip';

export interface IconButtonProps extends Omit<ButtonHTMLAttributes<HTMLButtonElement>, 'children'> {
  icon: string;
  label: string;
  size?: number;
  /** Shows the label as a tooltip on hover (on by default). */
  tooltip?: boolean;
}

export const IconButton = forwardRef<HTMLButtonElement, IconButtonProps>(function IconButton(
  { icon, label, size = 20, tooltip = true, className = '', type = 'button', ...rest },
  ref,
) {
  const button = (
    <button
      ref={ref}
      type={type}
      aria-label={label}
      className={`inline-flex size-8 items-center justify-center rounded-lg text-white/60 transition-colors hover:bg-white/10 hover:text-white disabled:pointer-events-none disabled:opacity-40 ${FOCUS_RING} ${className}`}
      {...rest}
    >
      <Icon name={icon} size={size} />
    </button>
  );
  return tooltip ? <Tooltip content={label}>{button}</Tooltip> : button;
});
