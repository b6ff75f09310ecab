; Step value from the word at A0: 8 above 51, 16 above 25, 24 above 12,
; 32 above 6, else 48.
        org     $012F40
        moveq   #8, d0                  ; 012F40
        cmpi.w  #51, (a0)               ; 012F42
        bgt.s   done                    ; 012F46
        moveq   #16, d0                 ; 012F48
        cmpi.w  #25, (a0)               ; 012F4A
        bgt.s   done                    ; 012F4E
        moveq   #24, d0                 ; 012F50
        cmpi.w  #12, (a0)               ; 012F52
        bgt.s   done                    ; 012F56
        moveq   #32, d0                 ; 012F58
        cmpi.w  #6, (a0)                ; 012F5A
        bgt.s   done                    ; 012F5E
        moveq   #48, d0                 ; 012F60
done:
        rts                             ; 012F62
