; place the record at obj_other (+182) of A4: its x, y and height from the
; longs +202, +50 and +84 of A4, then x += word +210 and height += word +212
        org     $043132
        movea.l 182(a4), a0             ; 043132
        move.l  202(a4), 24(a0)         ; 043136
        move.l  50(a4), 28(a0)          ; 04313C
        move.l  84(a4), 32(a0)          ; 043142
        move.w  210(a4), d0             ; 043148
        add.w   d0, 24(a0)              ; 04314C
        move.w  212(a4), d0             ; 043150
        add.w   d0, 32(a0)              ; 043154
        rts                             ; 043158
