; The text item picked by the clock byte $10FDD5 appended as a
; double-height text command.
        org     $C1924E
        move.w  #$108, (a0)+            ; C1924E
        moveq   #0, d0                  ; C19252
        move.b  $AD5(a5), d0            ; C19254
        add.w   d0, d0                  ; C19258
        add.w   d0, d0                  ; C1925A
        move.l  $C19262(pc,d0.w), (a0)+ ; C1925C
        rts                             ; C19260
