; animation restart of the spark
        org     $029F28
        filler  2                      ; 029F28 the code starts at 029F2A
        move.w  #$FFFF, 120(a4)        ; 029F2A
        jsr     $4D50.l                ; 029F30
