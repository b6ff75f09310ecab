; Output test, every 64th frame: the pattern byte $10FCDE stepped by $11 in
; decimal ($99 wraps to $00) and put out by the two output steps.
        org     $C17482
        move.b  $B8B(a5), d0            ; C17482 frame count
        andi.b  #$3F, d0                ; C17486
        bne.s   $C174A6                 ; C1748A
        add.b   d0, d0                  ; C1748C X clear
        moveq   #$11, d1                ; C1748E
        move.b  $9DE(a5), d0            ; C17490
        abcd    d1, d0                  ; C17494
        bcc.s   $C1749A                 ; C17496
        moveq   #0, d0                  ; C17498
        move.b  d0, $9DE(a5)            ; C1749A
        bsr.w   $C17590                 ; C1749E
        bsr.w   $C175A0                 ; C174A2
        rts                             ; C174A6
