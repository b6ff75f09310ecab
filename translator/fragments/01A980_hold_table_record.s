; record of a table by action: A0 += action x D0.w, kept in +194 with the
; record size in word +198 (own action from $01A980, the other record's from
; $01A992)
        org     $01A980
        move.w  112(a4), d1             ; 01A980 own action
        mulu.w  d0, d1                  ; 01A984
        adda.w  d1, a0                  ; 01A986
        move.l  a0, 194(a4)             ; 01A988 record
        move.w  d0, 198(a4)             ; 01A98C record size
        rts                             ; 01A990
        movea.l 182(a4), a1             ; 01A992 other record
        move.w  112(a1), d1             ; 01A996 its action
        bra.s   $01A984                 ; 01A99A
