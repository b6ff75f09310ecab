; release tail for the second side record: clear its hold, then D0 := -1
        org     $0037F6
        bsr.w   $003A10                 ; 0037F6
        nop                             ; 0037FA
        moveq   #-1, d0                 ; 0037FC
        rts                             ; 0037FE
