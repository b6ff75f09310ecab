; a $FF-ended byte string into tile words: each byte ORed with D0.w
        org     $00B264
        moveq   #0, d1                  ; 00B264
        move.b  (a2)+, d1               ; 00B266
        cmpi.b  #$FF, d1                ; 00B268
        beq.s   $00B274                 ; 00B26C
        or.w    d0, d1                  ; 00B26E
        move.w  d1, (a1)+               ; 00B270
        bra.s   $00B264                 ; 00B272
        rts                             ; 00B274
