; Drop scene set-up: the object from its parameter block, its bar rows, then
; the drop's fields (start row 0, 8 pixels a frame on 10 frames; 10 on 8 with
; the shorter timing) before the drop starts.
        org     $00C73C
        move.w  #$0840, d0              ; 00C73C
        moveq   #20, d1                 ; 00C740
        lea     $0021B9DA.l, a0         ; 00C742 parameter block
        jsr     $6BD2.w                 ; 00C748 object set-up
        jsr     $6D82.w                 ; 00C74C bar rows
        move.w  #7, 96(a4)              ; 00C750
        move.w  #0, 30(a4)              ; 00C756 start row
        bset    #5, 144(a4)             ; 00C75C
        move.w  #8, 84(a4)              ; 00C762 drop speed
        move.w  #9, $D6(a4)             ; 00C768 drop length
        tst.b   $621B(a5)               ; 00C76E
        beq.s   $00C7C6                 ; 00C772
        move.w  #7, $D6(a4)             ; 00C774
        move.w  #10, 84(a4)             ; 00C77A
