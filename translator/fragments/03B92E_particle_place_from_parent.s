; particle: scale $E0E0, placed at its parent with its offsets, angle and
; radius stepped, then the polar step
        org     $03B92E
        move.w  #$E0E0, 46(a4)          ; 03B92E its displacement word reads from $03B932 as ORI.B #$6C,132(A6) with the next
        movea.l 132(a4), a0             ; 03B934 parent
        move.w  44(a0), 44(a4)          ; 03B938
        move.l  24(a0), 24(a4)          ; 03B93E
        move.l  32(a0), 32(a4)          ; 03B944
        move.l  28(a0), 28(a4)          ; 03B94A
        addi.w  #$0040, 32(a4)          ; 03B950
        move.w  50(a4), d4              ; 03B956
        add.w   d4, 24(a4)              ; 03B95A
        move.w  52(a4), d4              ; 03B95E
        add.w   d4, 32(a4)              ; 03B962
        moveq   #0, d0                  ; 03B966
        move.w  210(a4), d0             ; 03B968
        move.w  210(a4), d1             ; 03B96C
        add.w   d1, 98(a4)              ; 03B970
        move.w  216(a4), d1             ; 03B974
        add.w   d1, 212(a4)             ; 03B978
        move.w  98(a4), d1              ; 03B97C
        move.l  100(a4), d0             ; 03B980
        jsr     $2DB6.w                 ; 03B984 polar step
