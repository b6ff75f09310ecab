; object set-up from the parameter block $258514, its bar rows, then its
; drawing word, scale and resident handler
        org     $051D5C
        filler  2                       ; 051D5C
        move.w  #$40, d0                ; 051D5E
        moveq   #24, d1                 ; 051D62
        lea     $258514.l, a0           ; 051D64
        jsr     $6BD2.w                 ; 051D6A object set-up
        jsr     $6D82.w                 ; 051D6E bar rows
        move.w  #9, 96(a4)              ; 051D72
        move.w  $30DC(a5), 46(a4)       ; 051D78 scale of the first auxiliary record
        move.l  #$00051D86, (a4)        ; 051D7E
        rts                             ; 051D84
