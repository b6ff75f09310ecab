; Words between the word branch at $0330B2 and the child spawn call: the branch's displacement
; $0006 (run as code, ORI.B #$AC,D6) and the word $0050 (with the call's opcode word, ORI.W
; #$4EB9,(A0)); after the call, the branch back to the rise at $032942.
        org     $0330B4
        ori.b   #$AC, d6                ; 0330B4
        .word   $0050                   ; 0330B8 ori.w #$4EB9,(a0)
        jsr     $013AB2.l               ; 0330BA child object spawn
        bra.w   $032942                 ; 0330C0
