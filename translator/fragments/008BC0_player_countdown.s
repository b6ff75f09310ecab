; Per-player countdown: the counter byte of player D0 runs down while its
; flag bit is set; a further step at 0 clears the bit and the state byte.
        org     $008BC0
        btst    d0, $6216(a5)           ; 008BC0
        beq.s   done                    ; 008BC4
        lea     $2812(a5), a0           ; 008BC6
        adda.w  d0, a0                  ; 008BCA
        subq.b  #1, (a0)                ; 008BCC
        bcc.s   done                    ; 008BCE
        clr.b   (a0)                    ; 008BD0
        bclr    d0, $6216(a5)           ; 008BD2
        lea     $278E(a5), a0           ; 008BD6
        adda.w  d0, a0                  ; 008BDA
        clr.b   (a0)                    ; 008BDC
        addq.w  #1, d1                  ; 008BDE
done:
        rts                             ; 008BE0
