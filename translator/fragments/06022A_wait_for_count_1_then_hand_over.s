; at a scene count of 1: the record at +136 gets variant $010E, the frame
; record moves to the next scene step, this task to $06024E
        org     $060224
        move.l  #$0006022A, (a4)        ; 060224 the handler store before it
        cmpi.w  #1, $5D2(a5)            ; 06022A
        beq.s   $060234                 ; 060230
        rts                             ; 060232
        movea.l 136(a4), a0             ; 060234
        move.w  #$010E, 114(a0)         ; 060238
        move.l  #$0005DDD0, $500(a5)    ; 06023E
        move.l  #$0006024E, (a4)        ; 060246
        rts                             ; 06024C
