; Second side's input handler, when its bit of the side enable byte is set.
        org     $00263E
        btst    #4, $2814(a5)           ; 00263E
        beq.w   $002654                 ; 002644
        lea     $5A58(a5), a6           ; 002648 second side's input bytes
        lea     $5B18(a5), a4           ; 00264C its handler block
        movea.l (a4), a0                ; 002650
        jsr     (a0)                    ; 002652
        rts                             ; 002654
