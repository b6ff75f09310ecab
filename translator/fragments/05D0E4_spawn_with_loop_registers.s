; spawn with the loop registers of the code after the call: D6 = 1, D5 = 0,
; A2 = A5+$5CA, A3 = the table $05D196; the task $05C010 at priority $C800
        org     $05D0E4
        moveq   #1, d6                  ; 05D0E4
        moveq   #0, d5                  ; 05D0E6
        lea     $5CA(a5), a2            ; 05D0E8
        lea     $05D196(pc), a3         ; 05D0EC
        move.w  #$C800, d0              ; 05D0F0
        lea     $05C010(pc), a0         ; 05D0F4
        jsr     $2BB8.w                 ; 05D0F8 task allocation
