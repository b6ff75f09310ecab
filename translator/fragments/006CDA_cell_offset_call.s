; cell offset of the column D1 = 0 and the row D2
        org     $006CDA
        moveq   #0, d1                  ; 006CDA
        bsr.w   $007686                 ; 006CDC
