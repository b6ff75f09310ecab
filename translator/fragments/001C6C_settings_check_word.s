; settings check word: the bytes A5+$27E9, A5+$6750 and A5+$2794 on, summed
; as words (the tail from $001C82 adds the rest and stores the sum)
        org     $001C6C
        moveq   #0, d1                  ; 001C6C
        move.b  $27E9(a5), d0           ; 001C6E
        move.b  $6750(a5), d1           ; 001C72
        add.w   d1, d0                  ; 001C76
        move.b  $2794(a5), d1           ; 001C78
        add.w   d1, d0                  ; 001C7C
        move.b  $2795(a5), d1           ; 001C7E
