; entry roulette: nine used entries show entry 9, ten show entry 10, else
; the roulette step each frame from $01C30A
        org     $01C2A4
        jsr     $022A4E.l               ; 01C2A4 used entries
        cmpi.w  #9, d0                  ; 01C2AA
        bne.s   $01C2D4                 ; 01C2AE
        movea.l 198(a4), a0             ; 01C2B0 selection record
        move.b  #9, 1(a0)               ; 01C2B4
        move.b  #$1B, 3(a0)             ; 01C2BA
