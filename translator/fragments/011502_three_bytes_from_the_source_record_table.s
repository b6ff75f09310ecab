; three bytes from the source record, table pointers advanced by the action
        org     $011500
        filler  2                       ; 011500
        move.b  292(a2), 241(a4)        ; 011502
        move.b  293(a2), 242(a4)        ; 011508
        move.b  294(a2), 243(a4)        ; 01150E
        lea     $00071B2E.l, a0         ; 011514
        lea     296(a2), a1             ; 01151A
        move.w  112(a4), d0             ; 01151E
        moveq   #1, d1                  ; 011522
        bsr.w   $0115F2                 ; 011524
