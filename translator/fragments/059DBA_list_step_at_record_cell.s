; scrolling list step at the record's cell (column +24, row +28)
        org     $059DBA
        move.w  24(a4), d2              ; 059DBA
        lsl.w   #5, d2                  ; 059DBE
        addi.w  #$7002, d2              ; 059DC0
        add.w   28(a4), d2              ; 059DC4
        bsr.w   $05B70E                 ; 059DC8
