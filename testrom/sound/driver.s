; Minimal sound program, used for both the system sound ROM and the game's
; sound ROM: answers every command from the main processor by echoing it as
; the reply. Z80 at $0000; RAM at $F800-$FFFF.

        .org    0x0000
start:  di
        im      1
        ld      sp,0xffff
        out     (0x08),a        ; enable the command NMI
idle:   halt
        jr      idle

        .org    0x0038          ; maskable interrupt (sound chip timers): unused
        ei
        reti

        .org    0x0066          ; command NMI
nmi:    push    af
        in      a,(0x00)        ; take the command
        out     (0x0c),a        ; reply with it
        pop     af
        retn
