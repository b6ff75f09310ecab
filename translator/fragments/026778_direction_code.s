; Direction code of A4 against A3 into (A6): 4 when A4 is left of A3, else 8.
        org     $026778
        move.b  d1, (a6)                ; 026778
        rts                             ; 02677A
        moveq   #4, d1                  ; 02677C
        move.w  24(a4), d0              ; 02677E
        sub.w   24(a3), d0              ; 026782
        bmi.s   $026778                 ; 026786
        moveq   #8, d1                  ; 026788
        move.b  d1, (a6)                ; 02678A
        rts                             ; 02678C
