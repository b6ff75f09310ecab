; Box of fix cells from the record's bytes +198..+201 (column, row, columns
; less one, rows less one), filled with the tile word $0F20.
        org     $04FFE2
        move.b  198(a4), d2             ; 04FFE2
        lsl.w   #5, d2                  ; 04FFE6
        add.b   199(a4), d2             ; 04FFE8
        addi.w  #$7002, d2              ; 04FFEC
        moveq   #0, d0                  ; 04FFF0
        moveq   #0, d1                  ; 04FFF2
        move.b  200(a4), d0             ; 04FFF4
