; The message of the long table at A0 chosen by A5+$2841, to the fix layer.
        org     $00B6C6
        moveq   #0, d0                  ; 00B6C6
        move.b  $2841(a5), d0           ; 00B6C8
        add.w   d0, d0                  ; 00B6CC
        add.w   d0, d0                  ; 00B6CE
        movea.l 0(a0,d0.w), a0          ; 00B6D0
        bsr.w   $0066D0                 ; 00B6D4 text writer
