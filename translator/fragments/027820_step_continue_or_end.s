; after the behaviour choice: A6 back from the stack; the step ends when D0.b + 1 is not above
; the action step, else the hold count-down; $027832 is the step end
        org     $027820
        movea.l (a7)+, a6               ; 027820
        addq.b  #1, d0                  ; 027822
        cmp.b   371(a4), d0             ; 027824
        ble.s   $027832                 ; 027828
        subq.w  #1, 354(a4)             ; 02782A
        bmi.s   $027832                 ; 02782E
        rts                             ; 027830
        clr.b   371(a4)                 ; 027832
        clr.b   372(a4)                 ; 027836
        subq.b  #1, 366(a4)             ; 02783A
        rts                             ; 02783E
