; VRAM viewer step: the step of the viewer's cursor from the long table
; $C16724 (index 4 x the cursor word $10FD76).
        org     $C166C0
        move.w  $A76(a5), d2            ; C166C0
        lsl.w   #2, d2                  ; C166C4
        move.l  $C16724(pc,d2.w), d2    ; C166C6
