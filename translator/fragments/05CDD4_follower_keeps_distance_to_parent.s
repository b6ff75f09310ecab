; follower: integer x := the parent's integer x less the distance in +194;
; ends at its next call once the scene count is negative; drawn every frame
        org     $05CDD4
        movea.l 132(a4), a3             ; 05CDD4 parent
        move.w  24(a3), d0              ; 05CDD8
        sub.w   194(a4), d0             ; 05CDDC
        move.w  d0, 24(a4)              ; 05CDE0
        tst.w   $5D2(a5)                ; 05CDE4
        bpl.w   $05BB92                 ; 05CDE8
        move.l  #$00002C2C, (a4)        ; 05CDEC task free at the next call
        bra.w   $05BB92                 ; 05CDF2
