; landing reported: bit 1 of +228 cleared and the points to the opponent
        org     $03EDD2
        tst.b   209(a4)                 ; 03EDD2
        bpl.w   $03DD9A                 ; 03EDD6
        andi.b  #$FD, 228(a4)           ; 03EDDA
        jsr     $000145B2.l             ; 03EDE0
