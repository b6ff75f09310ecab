; side call task for the first side: ends when A5+$5D6 is set; after its
; count the request from the table $02049A by the word A5+$170, then 40
; frames and request $049D (the state $02044E); the twin for the second
; side at $020472 has the same shape
        org     $02041E
        tst.b   $5D6(a5)                ; 02041E
        bne.w   $020496                 ; 020422 task end
        subq.w  #1, 210(a4)             ; 020426
        bmi.s   $02042E                 ; 02042A
        rts                             ; 02042C
        lea     $02049A.l, a0           ; 02042E
        move.w  $170(a5), d0            ; 020434
        add.w   d0, d0                  ; 020438
        move.w  0(a0,d0.w), d0          ; 02043A
        jsr     $6AA8.w                 ; 02043E request
        move.w  #40, 210(a4)            ; 020442
        move.l  #$0002044E, (a4)        ; 020448
        tst.b   $5D6(a5)                ; 02044E
        bne.w   $020496                 ; 020452 task end
        subq.w  #1, 210(a4)             ; 020456
        bmi.s   $02045E                 ; 02045A
        rts                             ; 02045C
        move.w  #$049D, d0              ; 02045E
        jsr     $6AA8.w                 ; 020462 request
