; banked data read as code: two long subtractions before a line-A word; a
; shift, an OR and a long read below A0 further on branch back to them
        org     $2EB49E
        sub.l   d6, (a6)+               ; 2EB49E
        sub.l   d7, -(a0)               ; 2EB4A0
        .word   $A000                   ; 2EB4A2 line A
        filler  14                      ; 2EB4A4
        asr.b   #6, d1                  ; 2EB4B2
        ori.b   #$B0, d3                ; 2EB4B4
        move.l  -(a0), d0               ; 2EB4B8
        bra.s   $2EB49E                 ; 2EB4BA
