; direction code towards the other record, repeat limit 3
        org     $027894
        filler  2                      ; 027894 the code starts at 027896
        andi.w  #$0162, (a0)+          ; 027896
        bsr.w   $02676A                ; 02789A
        move.b  d1, $174(a4)           ; 02789E
        movea.l $1A6(a4), a0           ; 0278A2
        move.b  d1, 111(a0)            ; 0278A6
        move.b  #3, $173(a4)           ; 0278AA
        rts                            ; 0278B0
